#pragma once

#include <QString>

#include <array>
#include <optional>

namespace pictureboard {

enum class ElementKind { Picture, Badge, SimpleTextBox, TextBox };

/// Every kind once, in the order of the enum, with the name that it is stored and sent by.
struct ElementKindName {
    ElementKind kind;
    const char* name;
};

inline constexpr std::array kElementKinds{
    ElementKindName{ElementKind::Picture, "Picture"},
    ElementKindName{ElementKind::Badge, "Badge"},
    ElementKindName{ElementKind::SimpleTextBox, "SimpleTextBox"},
    ElementKindName{ElementKind::TextBox, "TextBox"},
};

/// The place of a kind in kElementKinds. A kind that is added to the enum and not here stops the build, as
/// the compiler finds a kind that the switch does not handle.
constexpr std::size_t indexOf(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Picture:
        return 0;
    case ElementKind::Badge:
        return 1;
    case ElementKind::SimpleTextBox:
        return 2;
    case ElementKind::TextBox:
        return 3;
    }
    return kElementKinds.size();
}

/// Whether a table has one entry for each kind, at the place of that kind: the check that every table of
/// kinds makes at compile time.
template <typename Entry, std::size_t size>
constexpr bool coversEveryKind(const std::array<Entry, size>& table)
{
    if (size != kElementKinds.size())
        return false;
    for (std::size_t place = 0; place < size; ++place) {
        if (indexOf(table[place].kind) != place)
            return false;
    }
    return true;
}

static_assert(coversEveryKind(kElementKinds));

QString toText(ElementKind kind);
std::optional<ElementKind> elementKindOf(const QString& text);

}  // namespace pictureboard
