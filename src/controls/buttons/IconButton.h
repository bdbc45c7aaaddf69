#pragma once

#include "kit/buttons/Button.h"

namespace pictureboard {

/// An icon that shrinks while it is pressed and fades while it is disabled.
class IconButton : public Button {
    Q_OBJECT

public:
    /// Takes the name of an asset.
    explicit IconButton(const QString& iconName);

    /// Shrinks an icon that would crowd a header.
    void fitHeader();

    /// An enhanced button glows, to mark the tool in use.
    bool isEnhanced() const { return m_enhanced; }
    void setEnhanced(bool enhanced);

protected:
    void stateChanged() override;

private:
    void setIconSide(double side);

    bool m_enhanced = false;
};

/// The side at which an icon shows in a header. It is never enlarged, which would blur it.
double headerIconSide(const Texture& icon);

}  // namespace pictureboard
