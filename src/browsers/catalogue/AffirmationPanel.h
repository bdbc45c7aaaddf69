#pragma once

#include "browsers/catalogue/CatalogueBrowser.h"
#include "data/records/AffirmRows.h"
#include "kit/lists/List.h"

namespace pictureboard {

/// The browser of the built-in affirmations: a column of categories beside a column of their texts.
class AffirmationPanel : public CatalogueBrowser {
    Q_OBJECT

public:
    AffirmationPanel();

    const List<AffirmRow>& categoryList() const { return *m_categoryList; }
    const List<AffirmRow>& textList() const { return *m_textList; }

protected:
    void initialize() override;
    void showCategory(int index) override;
    bool showMatches(const QString& query) override;

private:
    List<AffirmRow>* addCategoryList();
    List<AffirmRow>* addTextList();

    List<AffirmRow>* m_categoryList;
    List<AffirmRow>* m_textList;
};

}  // namespace pictureboard
