#pragma once

#include "Notice.h"
#include "RecordsStore.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QTableWidget;

// The Service Log tab: the service actions of the records store, newest first, of the controller
// unless "Show all" is checked (the latest ShownLimit), and Export of the rows shown.
class ServiceLogTab : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ShownLimit = 2000;

    ServiceLogTab(RecordsStore& store, DeviceIdentity controller, QWidget* parent = nullptr);

    std::function<void(const Notice&)> showNotice;
    std::function<QString()> askExportPath;

    // Reads the log again (after a test was added to it, say).
    void refresh();
    void clickExport();

    const std::vector<StoredAction>& shown() const { return shown_; }

private:
    RecordsStore& store_;
    DeviceIdentity controller_;
    std::vector<StoredAction> shown_;
    QCheckBox* chkShowAll_;
    QTableWidget* grdLog_;
};
