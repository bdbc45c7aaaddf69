#pragma once

#include "kit/lists/List.h"

namespace pictureboard {

/// One number of a Paginator: a row of a list that looks like a button.
class PageButton : public ItemRenderer {
public:
    std::type_index kind() const override { return typeid(Button); }
};

/// A strip of numbered page buttons between arrows to the first, previous, next and last page.
class Paginator : public LayoutGroup {
    Q_OBJECT

public:
    Paginator();

    int pages() const { return m_strip->count(); }
    /// Counted from 1.
    int currPage() const { return m_currPage; }
    /// The strip stays where it is scrolled to.
    void setPages(int pages, int currPage);

signals:
    /// After every tap on an arrow or a number, also when the page is the same as before.
    void changed(int page);

private:
    Button* addArrow(const QString& iconName, std::function<int()> target);
    void addStrip();
    void scrollToCurrPage();
    void setCurrPage(int page);
    void choose(int page);

    List<int, PageButton>* m_strip = nullptr;
    QList<Button*> m_backArrows;
    QList<Button*> m_forwardArrows;
    int m_currPage = 0;
};

}  // namespace pictureboard
