#pragma once

#include "controls/popups/Dialog.h"

namespace pictureboard {

class Button;
class ShareIt;

/// Ends a sky game: shows the score and offers to share it. A record is stored at once, and celebrated.
class CloudWinPanel : public Dialog {
    Q_OBJECT

public:
    explicit CloudWinPanel(int score);

private:
    using Share = void (ShareIt::*)();

    CloudWinPanel(int score, bool isRecord);

    void celebrate();
    void addContent(const QString& title);
    Button* addShareButton(LayoutGroup& row, const QString& text, const QString& iconName, Share how);
    void share(Share how);

    int m_score;
    QString m_picturePath;
    ShareIt* m_sharer = nullptr;     ///< Made for the first share.
    Share m_waitingShare = nullptr;  ///< The last one asked for while the sharer's picture loads.
};

}  // namespace pictureboard
