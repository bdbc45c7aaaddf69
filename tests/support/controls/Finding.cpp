#include "support/controls/Finding.h"

#include "display/assets/AssetStore.h"
#include "display/text/TextBlock.h"
#include "kit/buttons/Button.h"

namespace pictureboard {
namespace {

void collectShown(const DisplayObject* root, std::vector<DisplayObject*>& shown)
{
    const auto* container = qobject_cast<const Container*>(root);
    if (!container)
        return;
    for (DisplayObject* child : container->childList()) {
        if (child->isVisible()) {
            shown.push_back(child);
            collectShown(child, shown);
        }
    }
}

DisplayObject* buttonAround(DisplayObject* object)
{
    for (DisplayObject* around = object; around; around = around->parentContainer()) {
        if (qobject_cast<Button*>(around))
            return around;
    }
    return object;
}

template <typename T, typename Predicate>
DisplayObject* findTopmost(const DisplayObject* root, Predicate matches)
{
    const std::vector<T*> candidates = findAll<T>(root);
    const auto found = std::find_if(candidates.rbegin(), candidates.rend(), matches);
    return found == candidates.rend() ? nullptr : buttonAround(*found);
}

}  // namespace

std::vector<DisplayObject*> shownIn(const DisplayObject* root)
{
    // Lists build their rows when they are laid out.
    currentStage().prepareFrame();
    std::vector<DisplayObject*> shown;
    collectShown(root, shown);
    return shown;
}

DisplayObject* findText(const QString& text, const DisplayObject* root)
{
    return findTopmost<TextField>(root, [&](const TextField* field) { return field->text() == text; });
}

DisplayObject* findIcon(const QString& name, const DisplayObject* root)
{
    const Texture icon = assets().texture(name);
    return icon ? findTopmost<Image>(root, [&](const Image* image) { return image->texture() == icon; })
                : nullptr;
}

QStringList shownTexts(const DisplayObject* root)
{
    QStringList texts;
    for (const TextField* field : findAll<TextField>(root))
        texts.append(field->text());
    texts.removeAll(QString());
    return texts;
}

QStringList shrunkTexts(const DisplayObject* root)
{
    QStringList texts;
    for (const TextField* field : findAll<TextField>(root)) {
        if (!field->text().isEmpty() && field->block().fontSize() < field->format().size)
            texts.append(field->text());
    }
    return texts;
}

}  // namespace pictureboard
