#pragma once

#include "kit/lists/DefaultItemRenderer.h"
#include "kit/lists/ListBase.h"

namespace pictureboard {

/// Items in a row that scrolls sideways or a column that scrolls up and down.
///
///     auto* list = add<List<Link>>(Column{.horizontal = Align::Fill}, [](auto& row, const Link& link) {
///         row.setText(link.name);
///         row.icon()->setSource(link.picture);
///     });
///     list->setItems(links);
///     list->onPicked(this, [this](const Link& link) { open(link); });
template <typename Item, std::derived_from<ItemRenderer> Renderer = DefaultItemRenderer>
class List : public ListBase {
public:
    /// Makes a row show an item. Rows are reused, so it sets everything that differs between items.
    using Binder = std::function<void(Renderer&, const Item&)>;

    List(const Line& line, Binder bind)
        : ListBase(line)
        , m_bind(std::move(bind))
    {
    }

    const std::vector<Item>& items() const { return m_items; }
    const Item& item(int index) const { return m_items.at(index); }
    /// Clears the selection and scrolls back to the start.
    void setItems(std::vector<Item> items)
    {
        m_items = std::move(items);
        reset(static_cast<int>(m_items.size()));
    }

    /// The other items keep their rows and their selection, and the list stays where it is scrolled to.
    void removeIf(const std::function<bool(const Item&)>& goes)
    {
        for (int index = count() - 1; index >= 0; --index) {
            if (goes(item(index))) {
                m_items.erase(m_items.begin() + index);
                closeGap(index);
            }
        }
    }

    /// Runs once for each new row, after its style: the place for sizes and connections.
    void setRowSetUp(std::function<void(Renderer&)> setUp) { m_setUp = std::move(setUp); }
    Renderer* rowAt(int index) const { return static_cast<Renderer*>(rendererAt(index)); }

    /// The handler gets a copy, so it may replace the items.
    template <typename Context, typename Handler>
    void onPicked(Context* context, Handler handler)
    {
        connect(this, &ListBase::picked, context, [this, handler](int index) { handler(Item(item(index))); });
    }

protected:
    std::unique_ptr<ItemRenderer> makeRow() override { return std::make_unique<Renderer>(); }
    void bindRow(ItemRenderer& row, int index) override { m_bind(static_cast<Renderer&>(row), item(index)); }

    void setUpRow(ItemRenderer& row) override
    {
        if (m_setUp)
            m_setUp(static_cast<Renderer&>(row));
    }

private:
    std::vector<Item> m_items;
    Binder m_bind;
    std::function<void(Renderer&)> m_setUp;
};

}  // namespace pictureboard
