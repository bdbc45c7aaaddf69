#pragma once

#include "kit/lists/PickerList.h"

namespace pictureboard {

class ShareIt;

/// The share button and its list of ways to share one picture. Every outcome is shown as a toast.
class SharePicker : public PickerList {
    Q_OBJECT

public:
    explicit SharePicker(QString imageUrl);

    std::type_index kind() const override { return typeid(PickerList); }

private:
    void choose(int way);
    void shareChosenWay();

    QString m_imageUrl;
    int m_chosenWay = -1;
    bool m_loading = false;
    ShareIt* m_share = nullptr;  ///< Made when the picture has arrived for the first pick.
};

}  // namespace pictureboard
