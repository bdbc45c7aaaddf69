/*
 * Decides from a source's form where its image lives, and turns a stem into a loadable address.
 */
#include "data/records/SymbolType.h"

#include "data/Main.h"
#include "data/records/SymbolStem.h"
#include "platform/Storage.h"

#include <array>

namespace pictureboard {

QString toText(SymbolType type)
{
    // Indexed by the enum's value, so both must keep the same order.
    constexpr std::array kTexts{"local-app", "local-storage", "local-user", "local-draw", "web"};
    return kTexts[static_cast<size_t>(type)];
}

SymbolType symbolTypeOf(const QString& source)
{
    if (source.startsWith("http"))
        return SymbolType::Web;
    // "04_06" is in the application folder, while "04_07" falls through to the storage types.
    if (source.size() == kStemLength && stemIndex(source) < kFirstStoredIndex)
        return SymbolType::LocalApp;
    return isStorageAddress(source) ? SymbolType::LocalUser : SymbolType::LocalStorage;
}

QString symbolAddress(const QString& source)
{
    const SymbolType type = symbolTypeOf(source);
    // Anything not of a stem's length is already an address.
    if (type == SymbolType::Web || source.size() != kStemLength)
        return source;
    const QString path = cataloguePath(source, Main::APP_SCALE);
    return type == SymbolType::LocalApp ? path : storageAddress(path);
}

}  // namespace pictureboard
