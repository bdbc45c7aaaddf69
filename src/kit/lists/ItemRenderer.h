#pragma once

#include "kit/buttons/Button.h"

namespace pictureboard {

class ListBase;

/// A row or tile of a list, used for one item after another. Being triggered picks its item, so a kind that
/// answers some taps itself overrides tapped().
class ItemRenderer : public Button {
    Q_OBJECT
public:
    ItemRenderer();

    /// Null and −1 until a list uses it.
    ListBase* owner() const { return m_owner; }
    int index() const { return m_index; }

private:
    friend class ListBase;

    ListBase* m_owner = nullptr;
    int m_index = -1;
};

}  // namespace pictureboard
