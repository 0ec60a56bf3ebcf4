#pragma once

#include "Notice.h"
#include "ServiceLog.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QTableWidget;

// The Service Log tab: the log's rows, newest first, of the connected controller unless "Show
// all" is checked, and Export of the rows shown.
class ServiceLogTab : public QWidget
{
    Q_OBJECT
public:
    ServiceLogTab(ServiceLog& log, QString serialNo, QWidget* parent = nullptr);

    std::function<void(const Notice&)> showNotice;
    std::function<QString()> askExportPath;

    // Reads the log again (after a test was added to it, say).
    void refresh();
    void clickExport();

    const std::vector<ServiceLogEntry>& shown() const { return shown_; }

private:
    ServiceLog& log_;
    QString serialNo_;
    std::vector<ServiceLogEntry> shown_;
    QCheckBox* chkShowAll_;
    QTableWidget* grdLog_;
};
