#pragma once

#include "data/records/ElementRow.h"
#include "display/filters/ShadowFilter.h"

#include <memory>

/// How an effect looks on each kind of element.
namespace pictureboard::Filter {

Shadow dropShadow(ElementKind kind, const EffectSettings& effect);
Shadow glow(ElementKind kind, const EffectSettings& effect);

/// Null for no effect.
std::unique_ptr<FragmentFilter> make(ElementKind kind, const EffectSettings& effect);

}  // namespace pictureboard::Filter
