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

/// A flattened text is sharp up to this scale.
constexpr double kSharpScale = 2;

/// A text as one picture. Left a text, it would be drawn anew again and again as it grows. It keeps the
/// text's pivot: a straight text flies by the middle of its box, an arc text by that of its first line.
std::unique_ptr<Image> flattened(Element& text)
{
    const QRectF bounds = text.ownBounds();
    const double scale = rasterScale(QTransform::fromScale(kSharpScale, kSharpScale), bounds.size());
    const QImage picture = drawToImage((bounds.size() * scale).toSize(), [&](Painter& painter) {
        const Painter::Scope scope(painter,
                                   QTransform::fromScale(scale, scale).translate(-bounds.x(), -bounds.y()));
        text.render(painter);
    });
    auto image = std::make_unique<Image>(Texture(picture));
    image->setSize(bounds.size());
    image->setPivot(text.pivot() - bounds.topLeft());
    return image;
}

std::unique_ptr<DisplayObject> flyingCopy(Element& element)
{
    if (qobject_cast<TextElement*>(&element))
        return flattened(element);
    return element.clone();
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
    for (Element* element : elements)
        m_copies->addChild(flyingCopy(*element))->setVisible(false);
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
