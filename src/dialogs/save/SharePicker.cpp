/*
 * Fills a picker list from a table of ways to share, and runs the picked one on the picture. The
 * picture is loaded on demand and kept in one ShareIt, which later picks use at once. All picks
 * meet in m_chosenWay, which shareChosenWay reads.
 */
#include "dialogs/save/SharePicker.h"

#include "controls/buttons/TextButton.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "display/assets/AssetStore.h"
#include "platform/ImageLoading.h"
#include "services/ShareIt.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

struct Way {
    const char* icon;
    const char* textKey;
    void (ShareIt::*action)();
};

// The position in this table is the index that a pick reports, since choices() keeps the order and
// shareChosenWay looks the index up here again. Index 1 calls loginFacebook.
std::vector<Way> ways()
{
    return {
        {"btn_mail", "SEND_MAIL", &ShareIt::sendImageEmail},
        {"btn_facebook", "FACEBOOK", &ShareIt::loginFacebook},
        {"btn_twitter", "TWITTER", &ShareIt::postTwitterPic},
        {"btn_like", "SEND_ANY", &ShareIt::sendGenericMessageWithImage},
    };
}

std::vector<PickerList::Choice> choices()
{
    std::vector<PickerList::Choice> choices;
    for (const Way& way : ways())
        choices.push_back({loc(way.textKey), assets().texture(way.icon)});
    return choices;
}

}  // namespace

SharePicker::SharePicker(QString imageUrl)
    : PickerList(
          std::make_unique<TextButton>(loc("SHARE_IT"), TextButtonLook{.icon = "btn_share", .bold = true}),
          choices())
    , m_imageUrl(std::move(imageUrl))
{
    setRowStyleName(MyTheme::SHARE_LIST);
    connect(this, &PickerList::picked, this, &SharePicker::choose);
}

void SharePicker::choose(int way)
{
    if (std::exchange(m_chosenWay, way) == way)
        return;
    if (m_share)
        return shareChosenWay();
    // A pick during the load starts no second one. Mail and then Twitter loads once and posts to
    // Twitter, because m_chosenWay is read when the picture has arrived.
    if (std::exchange(m_loading, true))
        return;

    loadImage(m_imageUrl, this, [this](const Result<QImage>& picture) {
        m_loading = false;
        if (!picture)
            return;
        m_share = new ShareIt(*picture, this);
        connect(m_share, &ShareIt::changed, this,
                [](const ShareResult& result) { showToast(result.text, result.type); });
        shareChosenWay();
    });
}

void SharePicker::shareChosenWay()
{
    std::invoke(ways().at(m_chosenWay).action, m_share);
}

}  // namespace pictureboard
