#pragma once

#include <QString>

#include <functional>
#include <map>
#include <typeindex>

namespace pictureboard {

class Control;

/// Gives each control its look, once, when it first joins the stage or when Control::applyStyle() asks for it
/// sooner. A control measured before then measures without its look. A sheet is in force from its
/// construction to its destruction.
///
/// One rule runs: that of the control's exact kind and its style name, or else that of its exact kind
/// without a name. It overwrites what was set before; what is set afterwards overrides it.
class StyleSheet {
public:
    StyleSheet();
    virtual ~StyleSheet();
    Q_DISABLE_COPY_MOVE(StyleSheet)

    /// Replaces an earlier rule for the same kind and name.
    template <typename Kind>
    void setRule(const QString& styleName, std::function<void(Kind&)> rule)
    {
        m_rules[{typeid(Kind), styleName}] = [rule = std::move(rule)](Control& control) {
            rule(static_cast<Kind&>(control));
        };
    }

    template <typename Kind>
    void setRule(std::function<void(Kind&)> rule)
    {
        setRule<Kind>({}, std::move(rule));
    }

    /// Runs the rule that the sheet in force has for the control, if there are both.
    static void style(Control& control);

private:
    std::map<std::pair<std::type_index, QString>, std::function<void(Control&)>> m_rules;
};

}  // namespace pictureboard
