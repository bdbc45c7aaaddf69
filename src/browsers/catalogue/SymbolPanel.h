#pragma once

#include "browsers/catalogue/CatalogueBrowser.h"
#include "data/records/SymbolItem.h"
#include "kit/lists/List.h"

namespace pictureboard {

/// The browser of the built-in symbols and badges: a strip of categories over a strip of their symbols.
class SymbolPanel : public CatalogueBrowser {
    Q_OBJECT

public:
    SymbolPanel();

    const List<SymbolItem>& categoryList() const { return *m_categoryList; }
    const List<SymbolItem>& symbolList() const { return *m_symbolList; }

protected:
    void initialize() override;
    void showCategory(int index) override;
    bool showMatches(const QString& query) override;

private:
    /// What the tiles of one strip show.
    struct Strip {
        double pictureGap;  ///< Between a picture and its title.
        bool showsDetails;  ///< A description under each title.
    };

    List<SymbolItem>* addStrip(const Strip& kind);
    void pickSymbol(int index);

    List<SymbolItem>* m_categoryList;
    List<SymbolItem>* m_symbolList;
};

}  // namespace pictureboard
