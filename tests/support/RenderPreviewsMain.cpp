// Renders the previews of the built-in templates: render-previews content/templates/previews

#include "data/LoadData.h"
#include "data/Main.h"
#include "support/board/TestBoard.h"
#include "support/data/EditionRendering.h"

#include <QDir>

using namespace pictureboard;

namespace {

constexpr int kQuality = 85;

bool renderEdition(const QString& edition, const QDir& folder)
{
    const QSize stage(Main::TEMPLATE_W, Main::TEMPLATE_H);
    TestBoard test(stage, edition);
    return folder.mkpath(edition) && std::ranges::all_of(LoadData::builtinTemplates, [&](const auto& row) {
               test.loader->open(sampleOf(row));
               test.settle();
               // At the stage's own size, which the template browser needs at scale 2.
               return test.screenshot().save(folder.filePath(edition + '/' + row.uid + ".jpg"), nullptr,
                                             kQuality);
           });
}

}  // namespace

int main(int argc, char** argv)
{
    return renderEveryEdition(argc, argv, "the previews of the built-in templates", renderEdition);
}
