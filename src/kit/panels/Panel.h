#pragma once

#include "kit/panels/Header.h"

namespace pictureboard {

/// A header above a body that takes the rest of the height. The body is a column that fills the width,
/// until it is given another layout.
class Panel : public LayoutGroup {
    Q_OBJECT
public:
    /// The style name that the header starts with.
    static inline const QString kHeaderStyle = "panel-header";

    explicit Panel(const QString& title = {});

    Header* header() const { return m_header; }
    LayoutGroup* body() const { return m_body; }

private:
    Header* m_header = add<Header>();
    LayoutGroup* m_body = add<LayoutGroup>(Column{.horizontal = Align::Fill});
};

}  // namespace pictureboard
