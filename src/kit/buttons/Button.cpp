/*
 * Turns touches into presses, taps and selection, and shows the state that results. follow()
 * tracks one touch at a time by its id: it sets the down state while the touch lasts and, when it
 * ends, goes through released() to tapped(). Changes of the down or selected state run
 * stateChanged(), which picks the skin, text format and icon for state() from the sets that were
 * given.
 */
#include "kit/buttons/Button.h"

namespace pictureboard {

Button::Button(const QString& text, const QString& styleName)
{
    setStyleName(styleName);
    setInteractive();
    setText(text);
    m_label->setWordWrap(false);
    m_icon->setVisible(false);
    updateLayout();
    connect(m_icon, &ImageLoader::sourceChanged, this, [this] { m_icon->setVisible(!m_icon->isEmpty()); });
    connect(this, &DisplayObject::touched, this, &Button::follow);
}

void Button::setText(const QString& text)
{
    m_label->setText(text);
    m_label->setVisible(!text.isEmpty());
}

void Button::setSkins(const ByState<Skin>& skins)
{
    m_skins = skins;
    // The qualified call runs this class's version alone and not an override in a derived class.
    Button::stateChanged();
}

void Button::setTextFormats(const ByState<TextFormat>& formats)
{
    m_formats = formats;
    Button::stateChanged();
}

void Button::setIcons(const ByState<Texture>& icons)
{
    m_icons = icons;
    Button::stateChanged();
}

void Button::setIconPosition(Qt::Edge side)
{
    m_iconPosition = side;
    setChildIndex(m_icon, side == Qt::LeftEdge || side == Qt::TopEdge ? 0 : 1);
    updateLayout();
}

void Button::setGap(double gap)
{
    m_gap = gap;
    updateLayout();
}

void Button::setAlignment(Align horizontal, Align vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    updateLayout();
}

void Button::updateLayout()
{
    if (m_iconPosition == Qt::LeftEdge || m_iconPosition == Qt::RightEdge)
        setLayout(Row{m_gap, m_horizontal, m_vertical});
    else
        setLayout(Column{m_gap, m_horizontal, m_vertical});
}

void Button::setSelected(bool selected)
{
    if (std::exchange(m_selected, selected) == selected)
        return;
    stateChanged();
    emit selectedChanged(selected);
}

void Button::setDown(bool down)
{
    if (std::exchange(m_down, down) != down)
        stateChanged();
}

void Button::stateChanged()
{
    // This may come back here once through setDown(false); by then the button is no longer down,
    // so it ends there.
    if (!isEnabled())
        forgetTouch();
    if (m_skins)
        setBackground(m_skins->at(state()));
    if (m_formats)
        m_label->setFormat(m_formats->at(state()));
    if (m_icons)
        m_icon->setTexture(m_icons->at(state()));
}

void Button::released(QPointF point)
{
    if (touchRect().contains(point))
        tapped(point);
}

void Button::tapped(QPointF)
{
    if (m_toggle)
        setSelected(!m_selected);
    // The selection has flipped by now, so receivers of the signal read the new value.
    emit triggered();
}

void Button::follow(const TouchEvent& event)
{
    if (!m_touchId) {
        const Touch* touch = event.touchOn(this, TouchPhase::Began);
        if (!touch || touch->target != this || !isEnabled())
            return;
        m_touchId = touch->id;
        if (m_pressDelay > 0)
            m_delayedPress = frameClock().delayCall(this, m_pressDelay, [this] { setDown(true); });
        else
            setDown(true);
        return;
    }

    const Touch* touch = event.touchWithId(*m_touchId);
    if (!touch)
        return;
    const QPointF point = touch->location(this);
    // The touch is forgotten before released() runs, so a tap handler finds the button up. A tap
    // shorter than the press delay never shows the pressed look but still triggers.
    if (touch->isOver())
        forgetTouch();
    else if (!m_delayedPress.isRunning())
        setDown(touchRect().contains(point));
    // A touch that is over in another phase than Ended triggers nothing.
    if (touch->phase == TouchPhase::Ended)
        released(point);
}

void Button::forgetTouch()
{
    m_touchId.reset();
    m_delayedPress.stop();
    setDown(false);
}

}  // namespace pictureboard
