#include "games/sky/Sky.h"

#include "display/assets/AssetStore.h"
#include "display/gpu/Painter.h"
#include "display/gpu/RenderTexture.h"
#include "display/time/Clock.h"
#include "display/time/Random.h"
#include "elements/TextElement.h"

namespace pictureboard {
namespace {

constexpr Rgb kSkyColor = 0x0008A7;
constexpr int kStepsForEachElement = 150;
constexpr int kPauseSteps = kStepsPerSecond;

/// A flattened text is sharp up to this scale at first.
constexpr double kSharpScale = 2;
/// A flattened text that shows larger than it is drawn for is drawn again for twice that.
constexpr double kSharpenAhead = 2;

/// A text drawn as one picture, sharp up to about this scale, or less where that would take too many pixels.
Texture flatPicture(Element& text, double scale)
{
    const QRectF bounds = text.ownBounds();
    const double drawn = rasterScale(QTransform::fromScale(scale, scale), bounds.size());
    const QImage picture = drawToImage((bounds.size() * drawn).toSize(), [&](Painter& painter) {
        const Painter::Scope scope(painter,
                                   QTransform::fromScale(drawn, drawn).translate(-bounds.x(), -bounds.y()));
        text.render(painter);
    });
    return Texture(picture);
}

/// A text as one picture. Left a text, it would be drawn anew again and again as it grows. It keeps the
/// text's pivot: a straight text flies by the middle of its box, an arc text by that of its first line.
std::unique_ptr<Image> flattened(Element& text)
{
    const QRectF bounds = text.ownBounds();
    auto image = std::make_unique<Image>(flatPicture(text, kSharpScale));
    image->setSize(bounds.size());
    image->setPivot(text.pivot() - bounds.topLeft());
    return image;
}

}  // namespace

Sky::Sky(QSizeF size, const std::vector<Element*>& elements)
    : m_cloud(assets().texture("cloud"))
    , m_flight(size, int(elements.size()))
{
    m_cloud.centerPivot();
    add<Quad>(size, kSkyColor)->setTouchable(false);
    m_cloudLayer = add<QuadBatch>();
    m_copies = add<Container>();
    for (Element* element : elements) {
        if (!qobject_cast<TextElement*>(element)) {
            m_copies->addChild(element->clone())->setVisible(false);
            continue;
        }
        auto* copy = m_copies->addChild(flattened(*element));
        copy->setVisible(false);
        m_texts.insert(copy, element);
    }
    chooseElement();

    frameClock().everyStep(this, [this] { step(); });
    connect(this, &Sky::touched, this, &Sky::judge);
}

DisplayObject* Sky::flyingElement() const
{
    return m_current && m_current->isVisible() ? m_current.get() : nullptr;
}

void Sky::freeze()
{
    frameClock().stopAll(this);
    setTouchable(false);
}

void Sky::step()
{
    m_flight.advance();
    showClouds();
    if (m_pauseSteps > 0)
        --m_pauseSteps;
    else
        showElement();
    if (++m_idleSteps == kStepsForEachElement)
        changeElement();
}

void Sky::showClouds()
{
    m_cloudLayer->reset();
    for (const SkyFlight::Sighting& cloud : m_flight.clouds()) {
        m_cloud.setPosition(cloud.position);
        m_cloud.setScale(cloud.scale);
        m_cloud.setRotation(cloud.rotation);
        m_cloud.setAlpha(cloud.alpha);
        m_cloudLayer->addImage(m_cloud);
    }
}

void Sky::showElement()
{
    const auto& sighting = m_flight.element();
    if (!m_current || !sighting)
        return;
    m_current->setPosition(sighting->position);
    m_current->setScale(sighting->scale);
    m_current->setVisible(true);
    if (auto* text = qobject_cast<Image*>(m_current.get()); text && m_texts.contains(text))
        sharpen(*text, sighting->scale);
}

void Sky::sharpen(Image& copy, double scale)
{
    // Once a flight at most for each doubling of its size, so that it stays sharp as it comes near.
    Element* text = m_texts.value(&copy);
    const QSizeF shown = copy.size() * scale;
    const QSize drawn = copy.texture().size();
    if (!text || (shown.width() <= drawn.width() && shown.height() <= drawn.height()))
        return;
    const Texture sharper = flatPicture(*text, kSharpenAhead * scale);
    if (sharper.width() > drawn.width())
        copy.setTexture(sharper);
    else
        m_texts.remove(&copy);  // As sharp as it may be.
}

void Sky::chooseElement()
{
    // The copy of a picture whose image never comes disposes itself, so none may be left.
    const auto& copies = m_copies->childList();
    m_current = copies.empty() ? nullptr : copies[randomIndex(int(copies.size()))];
}

void Sky::changeElement()
{
    if (m_current)
        m_current->setVisible(false);
    chooseElement();
    m_idleSteps = 0;
    m_pauseSteps = kPauseSteps;
}

void Sky::judge(const TouchEvent& event)
{
    if (event.touchOn(m_copies, TouchPhase::Began)) {
        m_flight.shortenFocalLength();
        changeElement();
        emit hit();
    } else if (event.touchOn(m_cloudLayer, TouchPhase::Began)) {
        m_idleSteps = 0;
        emit missed();
    }
}

}  // namespace pictureboard
