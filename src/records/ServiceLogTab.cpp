/*
 * Shows the records store's service actions in an eight-column table and exports them. refresh
 * asks the store for at most ShownLimit actions, of the connected controller unless Show all is
 * checked. It keeps them in shown_ and fills the table from them with ServiceLogFields.
 * clickExport writes exactly shown_, so an export holds the rows on screen. The file dialog and
 * the notice box are reached through askExportPath and showNotice, which the constructor sets and
 * callers may replace.
 */
#include "ServiceLogTab.h"

#include "AtomicWrite.h"
#include "NoticeBox.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ServiceLogTab::ServiceLogTab(RecordsStore& store, DeviceIdentity controller, QWidget* parent)
    : QWidget(parent), store_(store), controller_(std::move(controller))
{
    // The defaults are a warning box and a save dialog; either can be replaced after construction.
    showNotice = [this](const Notice& n) { ShowNoticeBox(this, n); };
    askExportPath = [this] {
        return QFileDialog::getSaveFileName(this, tr("Export"), QStringLiteral("service-log.csv"),
                                            QStringLiteral("CSV (*.csv)"));
    };
    //: Shows the rows of every controller, not only of the one connected
    chkShowAll_ = new QCheckBox(tr("Show &all"));
    chkShowAll_->setObjectName(QStringLiteral("chkShowAll"));
    auto* cmdExport = new QPushButton(tr("&Export..."));
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setAutoDefault(false);
    // There are eight columns, one for each text that ServiceLogFields gives.
    grdLog_ = new QTableWidget(0, 8);
    grdLog_->setObjectName(QStringLiteral("grdLog"));
    grdLog_->setHorizontalHeaderLabels({tr("Time (UTC)"), tr("Port"), tr("Model"),
                                        //: The controller's serial number
                                        tr("Serial"), tr("Version"), tr("Command"),
                                        //: What came of the command: OK, FAIL, none, not sent, ...
                                        tr("Outcome"), tr("Detail")});
    grdLog_->verticalHeader()->hide();
    grdLog_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLog_->horizontalHeader()->setStretchLastSection(true);

    auto* top = new QHBoxLayout;
    top->addWidget(chkShowAll_);
    top->addStretch();
    top->addWidget(cmdExport);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdLog_);

    connect(chkShowAll_, &QCheckBox::toggled, this, &ServiceLogTab::refresh);
    connect(cmdExport, &QPushButton::clicked, this, &ServiceLogTab::clickExport);
    refresh();
}

void ServiceLogTab::refresh()
{
    ActionQuery query;
    query.limit = ShownLimit;
    // When no serial is known for the controller, the query stays open, so every controller's rows
    // show even with Show all unchecked.
    if (!chkShowAll_->isChecked() && !controller_.SerialNo.isEmpty()) {
        query.model = controller_.ModelNo;
        query.serial = controller_.SerialNo;
    }
    shown_ = store_.actions(query);
    grdLog_->setRowCount(int(shown_.size()));
    for (int row = 0; row < int(shown_.size()); ++row) {
        const QStringList cells = ServiceLogFields(shown_[std::size_t(row)].entry);
        // The table owns each new item, and setRowCount above drops the rows that are no longer
        // shown.
        for (int k = 0; k < cells.size(); ++k)
            grdLog_->setItem(row, k, new QTableWidgetItem(cells[k]));
    }
    grdLog_->resizeColumnsToContents();
}

void ServiceLogTab::clickExport()
{
    const QString path = askExportPath();
    // An empty path means the dialog was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    if (const auto error = WriteFileAtomically(path, ActionsCsv(shown_)))
        showNotice(
            {Notice::Icon::Warning, tr("The rows could not be exported.\n%1").arg(*error), tr("Export")});
}
