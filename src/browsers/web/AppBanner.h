#pragma once

#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

/// A black banner that promotes one of the maker's other applications. Its owner gives it a width and
/// listens for touches on it.
class AppBanner : public LayoutGroup {
    Q_OBJECT

public:
    AppBanner(const QString& title, const QString& description, const QString& pictureAddress);
};

}  // namespace pictureboard
