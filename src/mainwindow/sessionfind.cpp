// Find: the search and its tab.
#include "mainwindow/sessionimpl.h"

namespace mainwindow {

void Session::Impl::find()
{
    dialogs.getFindString(findString, ignoreCase);
    if (isBlank(findString))
        return;
    // The search reads the file: what was typed is in it first.
    if (!leaveShown())
        return;
    // Taken before the upper-casing below, so the tab text is built from what was typed: "Lamp" is
    // searched as "LAMP" but the tab is made from "Lamp".
    const QString text = findTabText(rtrim(findString));
    if (ignoreCase)
        findString = findString.toUpper();
    const FindResults results = findMatches(file, rtrim(findString), ignoreCase);
    if (results.isEmpty()) {
        messages.show(tr("No Matching Assets Were Found"), tr("Find Matching Asset Entries"),
                      platform::Icon::None, platform::Button::Ok, platform::Button::Ok);
        if (pendingFind) {
            removeFindTab();
            updateUndo();
            // Categories may have gone since the find tab opened, so the old tab is capped: tab 6
            // with five categories left becomes 5.
            chooseTab(qMin(tabBeforeFind, int(categories.count())));
            postedTabChange = true;
        } else {
            showLeft();
        }
        return;
    }
    findTab = text;
    // ALL is tab 0 and the categories follow, so with four categories the find tab is 5.
    const int index = int(categories.count()) + 1;
    if (pendingFind) {
        view.setTabText(index, findTab);
    } else {
        // Remembered only when the tab is first added; a repeated search would otherwise store the
        // find tab itself.
        tabBeforeFind = currentTab;
        view.addTab(findTab);
    }
    pendingFind = true;
    enableSave(false);
    enableUndo(false);
    currentTab = index;
    chooseTab(index);
    currentText = findTab;
    active = View::Find;
    findRows.assign(results.begin(), results.end());
    findSorted = qsizetype(findRows.size());
    view.refreshList();
    selectLine(1);
    displaySelection();
    selectLine(line);
}

} // namespace mainwindow
