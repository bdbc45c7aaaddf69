#include "browsers/templates/TemplatePanel.h"

#include "controls/popups/Toast.h"
#include "data/FailureWords.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/Password.h"
#include "data/PictureScale.h"
#include "data/stores/Templates.h"
#include "dialogs/PassPanel.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {
namespace {

/// `previewOf` gives the address of a row's preview.
template <typename Tile, typename TemplateRow, typename PreviewOf>
auto* addStrip(LayoutGroup& body, const QList<TemplateRow>& rows, PreviewOf previewOf)
{
    const auto show = [previewOf](Tile& tile, const TemplateRow& row) {
        tile.showItem(previewOf(row), row.name, row.desc);
    };
    auto* strip = body.add<List<TemplateRow, Tile>>(Row{.gap = Main::GAP, .vertical = Align::Fill}, show);
    strip->setStretch();
    strip->setItems({rows.begin(), rows.end()});
    return strip;
}

}  // namespace

TemplatePanel::TemplatePanel()
    : Dialog({.colors = Main::COLORS.pink, .title = loc("BUILTIN_TMPL")})
{
    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Fill});
    body()->setPadding(Main::GAP);
    addBuiltinStrip();
    addUserStrip();
}

void TemplatePanel::addBuiltinStrip()
{
    // The previews of the built-in templates are drawn for each scale; a tile is as tall as its strip.
    const double height = (Main::STAGE_HEIGHT - Main::HEADER_HEIGHT - 3 * Main::GAP) / 2.0;
    auto* strip = addStrip<TemplateItemRenderer>(*body(), LoadData::builtinTemplates,
                                                 [height](const BuiltinTemplateRow& row) {
                                                     return sharpCopy(Main::LOCALE + row.image, {0, height});
                                                 });
    strip->onPicked(this, [this](const BuiltinTemplateRow& row) {
        if (row.pass == 0)
            pick(sampleOf(row));
    });
}

void TemplatePanel::addUserStrip()
{
    m_userStrip = addStrip<UserTemplateItemRenderer>(*body(), LoadData::userTemplates,
                                                     [](const UserTemplateRow& row) { return row.image; });
    m_userStrip->onPicked(this, [this](const UserTemplateRow& row) { openUserTemplate(row); });
    m_userStrip->setRowSetUp([this](UserTemplateItemRenderer& tile) {
        connect(&tile, &TwoTapTile::cornerTapped, this, &TemplatePanel::deleteUserTemplate);
    });
}

void TemplatePanel::openUserTemplate(const UserTemplateRow& row)
{
    if (!isProtected(row.pass))
        return pick(sampleOf(row));
    auto* prompt = popUps().showModal<PassPanel>(loc("PROTECTED_TMPL"), row.pass);
    connect(prompt, &PassPanel::accepted, this, [this, row] { pick(sampleOf(row)); });
    // However the prompt goes, the tile is not left selected: its next two taps ask again.
    connect(prompt, &Disposable::disposing, m_userStrip,
            [strip = m_userStrip] { strip->setSelectedIndex(-1); });
}

void TemplatePanel::deleteUserTemplate(int index)
{
    // The tile goes at once, so that a template on its way out can no longer be opened.
    const UserTemplateRow row = m_userStrip->item(index);
    m_deleting.insert(row.uid);
    m_userStrip->removeIf([&](const UserTemplateRow& each) { return each.uid == row.uid; });
    deleteTemplate(row, this, [this, uid = row.uid](const Result<>& deleted) {
        m_deleting.remove(uid);
        if (deleted)
            return;
        // It comes back, among those that are not on their way out.
        QList<UserTemplateRow> shown = LoadData::userTemplates;
        shown.removeIf([this](const UserTemplateRow& each) { return m_deleting.contains(each.uid); });
        m_userStrip->setItems({shown.begin(), shown.end()});
        showToast(failureInWords("FAILED_DELETE", deleted.failure()), NotifType::Error);
    });
}

void TemplatePanel::pick(const TemplateSample& sample)
{
    close([&] { emit picked(sample); });
}

}  // namespace pictureboard
