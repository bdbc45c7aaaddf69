#pragma once

#include "display/time/Clock.h"
#include "kit/ImageLoader.h"
#include "kit/Label.h"
#include "kit/layout/LayoutGroup.h"
#include "kit/style/ByState.h"

namespace pictureboard {

/// An icon and a text on a skin, triggered by a touch that ends on it. Further children join their row.
class Button : public LayoutGroup {
    Q_OBJECT
public:
    explicit Button(const QString& text = {}, const QString& styleName = {});

    const QString& text() const { return m_label->text(); }
    void setText(const QString& text);
    /// For its width and wrapping, which is off at first.
    Label* label() const { return m_label; }
    /// For its size, its texture scale or a source. It takes no room while it is empty.
    ImageLoader* icon() const { return m_icon; }
    void setIcon(const Texture& texture) { setIcons({texture}); }

    void setSkins(const ByState<Skin>& skins);
    void setTextFormats(const ByState<TextFormat>& formats);
    void setIcons(const ByState<Texture>& icons);
    /// On which side of the text the icon is; left at first.
    void setIconPosition(Qt::Edge side);
    void setGap(double gap);
    /// Of the icon and the text together; centred at first.
    void setAlignment(Align horizontal, Align vertical = Align::Center);

    /// A toggle flips its selection each time that it is tapped.
    void setToggle(bool toggle) { m_toggle = toggle; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isDown() const { return m_down; }
    PressState state() const { return {isEnabled(), m_down, m_selected}; }
    /// Holds back the pressed look, so that a touch that starts a scroll does not flash it.
    void setPressDelay(double seconds) { m_pressDelay = seconds; }

signals:
    void triggered();
    /// Also when the program changes it.
    void selectedChanged(bool selected);

protected:
    /// A touch that began on it has ended, on it or not, at this point of its own space.
    virtual void released(QPointF point);
    /// A touch ended on it, at this point of its own space. It toggles and sends `triggered`.
    virtual void tapped(QPointF point);
    void stateChanged() override;
    void removedFromStage() override { forgetTouch(); }
    void forgetTouch();

private:
    void follow(const TouchEvent& event);
    void setDown(bool down);
    void updateLayout();

    ImageLoader* m_icon = add<ImageLoader>();
    Label* m_label = add<Label>();
    std::optional<ByState<Skin>> m_skins;
    std::optional<ByState<TextFormat>> m_formats;
    std::optional<ByState<Texture>> m_icons;
    Qt::Edge m_iconPosition = Qt::LeftEdge;
    double m_gap = 0;
    Align m_horizontal = Align::Center;
    Align m_vertical = Align::Center;
    bool m_toggle = false;
    bool m_selected = false;
    bool m_down = false;
    double m_pressDelay = 0;
    Job m_delayedPress;
    std::optional<int> m_touchId;
};

}  // namespace pictureboard
