#pragma once

#include "data/records/ElementRow.h"
#include "display/Container.h"

namespace pictureboard {

/// Something that the user places on the board. It takes touches as a whole, anywhere in its own bounds.
class Element : public Container {
    Q_OBJECT

public:
    virtual ElementKind kind() const = 0;
    /// A new element of the same content, without this one's transform, effect, mirrors or name.
    virtual std::unique_ptr<Element> clone() const = 0;

    /// Shows `effect` as it is now. A picture or a badge does this by itself when its image arrives.
    void applyFilter();
    /// Takes the type of an effect and only the values which that type uses, and shows it.
    void takeEffect(const EffectSettings& other);

    QRectF boundsUnder(const QTransform& transform) const override { return transform.mapRect(m_ownBounds); }
    /// An element is touched as a whole, wherever its children lie.
    DisplayObject* hitTest(QPointF point) override
    {
        return DisplayObject::hitTest(point);  // NOLINT(bugprone-parent-virtual-call)
    }
    /// How far from what it draws a finger still reaches an element that takes touches only near its marks,
    /// in its own units: half of the least touch area on the stage, however it is scaled. Zero while it is
    /// shrunk to nothing.
    double fingerReach() const;

    QString name;
    EffectSettings effect = defaultEffect();
    bool isBlocked = false;  ///< A locked element can be selected, but not moved, changed or deleted.

    /// What the element is decides these, not the screen that put it on the board, so that a board that is
    /// reopened, cloned or published plays as the one that was saved.
    virtual bool isLegalForWheel() const { return true; }
    virtual bool isLegalForAnimation() const { return true; }

signals:
    /// Its own bounds have changed: its image has arrived, or its text was laid out anew.
    void resized();

protected:
    void setOwnBounds(const QRectF& bounds);
    /// Makes the bounds start at the origin, and puts the pivot at their centre.
    void setCenteredSize(QSizeF size);

private:
    QRectF m_ownBounds;
};

}  // namespace pictureboard
