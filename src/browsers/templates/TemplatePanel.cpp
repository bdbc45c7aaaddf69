#include "browsers/templates/TemplatePanel.h"

#include "controls/dialogs/Notificator.h"
#include "data/FailureWords.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/Password.h"
#include "data/stores/Templates.h"
#include "dialogs/PassPanel.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {
namespace {

/// A row's preview lies at `previewFolder` followed by its image.
template <typename Tile, typename TemplateRow>
auto* addStrip(LayoutGroup& body, const QList<TemplateRow>& rows, const QString& previewFolder = {})
{
    const auto show = [previewFolder](Tile& tile, const TemplateRow& row) {
        tile.showItem(previewFolder + row.image, row.name, row.desc);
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
    auto* strip = addStrip<TemplateItemRenderer>(*body(), LoadData::builtinTemplates, Main::LOCALE);
    strip->onPicked(this, [this](const BuiltinTemplateRow& row) {
        if (row.pass == 0)
            pick(sampleOf(row));
    });
}

void TemplatePanel::addUserStrip()
{
    m_userStrip = addStrip<UserTemplateItemRenderer>(*body(), LoadData::userTemplates);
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
}

void TemplatePanel::deleteUserTemplate(int index)
{
    const UserTemplateRow row = m_userStrip->item(index);
    deleteTemplate(row, this, [this, uid = row.uid](const Result<>& deleted) {
        if (deleted)
            m_userStrip->removeIf([&](const UserTemplateRow& each) { return each.uid == uid; });
        else
            showToast(failureInWords("FAILED_DELETE", deleted.failure()), NotifType::Error);
    });
}

void TemplatePanel::pick(const TemplateSample& sample)
{
    close([&] { emit picked(sample); });
}

}  // namespace pictureboard
