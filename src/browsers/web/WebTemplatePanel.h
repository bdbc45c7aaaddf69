#pragma once

#include "browsers/web/WebItemRenderer.h"
#include "controls/popups/Dialog.h"
#include "kit/lists/List.h"
#include "services/site/WebList.h"

namespace pictureboard {

class BusyIndicator;
class Paginator;

/// The browser of the symbols and boards that people have published, a page at a time. It ends with a pick.
class WebTemplatePanel : public Dialog {
    Q_OBJECT

public:
    WebTemplatePanel();

signals:
    void symbolPicked(const pictureboard::WebSymbolSample& sample);
    void templatePicked(const pictureboard::WebTemplateSample& sample);

private:
    void addModeButton(const QString& text, WebMode mode);
    void addSortButtons();
    void addStrip();
    void addPaginator();

    void requestList();
    /// While a list is on its way, its place says so.
    void showWaiting(bool waiting);
    void showPage(const WebPage& page);
    void askForVote(int index);
    void pick(const WebItem& item);

    WebList m_list;
    std::vector<std::pair<WebMode, Button*>> m_modeButtons;
    List<WebItem, WebItemRenderer>* m_strip = nullptr;
    BusyIndicator* m_waiting = nullptr;
    Paginator* m_paginator = nullptr;
};

}  // namespace pictureboard
