/*
 * Keeps the sheet in force in a pointer that the latest constructor takes over, and runs at most
 * one of its rules on a control.
 */
#include "kit/style/StyleSheet.h"

#include "kit/Control.h"

namespace pictureboard {
namespace {

const StyleSheet* sheetInForce = nullptr;

}  // namespace

StyleSheet::StyleSheet()
{
    sheetInForce = this;
}

StyleSheet::~StyleSheet()
{
    // A newer sheet that has taken over stays in force.
    if (sheetInForce == this)
        sheetInForce = nullptr;
}

void StyleSheet::style(Control& control)
{
    if (!sheetInForce)
        return;
    const auto& rules = sheetInForce->m_rules;
    auto rule = rules.find({control.kind(), control.styleName()});
    if (rule == rules.end())
        rule = rules.find({control.kind(), {}});
    if (rule != rules.end())
        rule->second(control);
}

}  // namespace pictureboard
