/*
 * A dialog for browsing stored controller records: a searchable, paged list of controllers on the
 * left, and on the right the selected controller's timeline, a comparison of two parameter
 * snapshots, and its step tests with their trend. Reads go through reader_ and come back by
 * signal; each request's id is kept in listRequest_ or loadRequest_, and answers carrying any
 * other id are dropped, so only the latest search and selection are shown. records_ holds the
 * loaded controller and feeds every tab, the CSV export and the PDF report. showNotice,
 * askExportPath and askReportPath are set here to message boxes and file dialogs; makeReference is
 * not set here, and while it is empty the reference button stays disabled.
 */
#include "frmDevices.h"

#include "AtomicWrite.h"
#include "NoticeBox.h"
#include "RecordsSharing.h"
#include "ServerDialog.h"
#include "SharingStatus.h"
#include "StepTrendWidget.h"
#include "VisitReport.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The window's title, which its messages carry too.
QString title()
{
    return QCoreApplication::translate("frmDevices", "Devices");
}

// Read-only tables with whole-row, single selection, no row numbers and a stretched last column;
// the table has no parent until a layout takes it.
QTableWidget* table(const char* name, const QStringList& headings)
{
    auto* t = new QTableWidget(0, int(headings.size()));
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Creates new items each call, replacing any in that row; marked rows are bold in red.
void setRow(QTableWidget* t, int row, const QStringList& cells, bool marked = false)
{
    for (int k = 0; k < cells.size(); ++k) {
        auto* item = new QTableWidgetItem(cells[k]);
        if (marked) {
            item->setForeground(QColor(192, 0, 0));
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        t->setItem(row, k, item);
    }
}

// The list and tables show a dash for a missing time, where the PDF report writes "n.r.".
QString seconds(const std::optional<double>& value)
{
    return value ? QString::number(*value, 'f', 3) : QStringLiteral("–");
}

// A T63 more than 20 % over the reference's is marked, as Compare marks it.
bool slower(const ControllerSummary& c)
{
    return c.lastT63S && c.referenceT63S && *c.lastT63S > *c.referenceT63S * 1.2;
}

} // namespace

frmDevices::frmDevices(const QString& recordsPath, QWidget* parent) : QDialog(parent), reader_(recordsPath)
{
    setObjectName(QStringLiteral("frmDevices"));
    setWindowTitle(title());
    // Messages and file choices go only through these callables, which clickExport, clickReport
    // and clickMakeReference call.
    showNotice = [this](const Notice& n) { ShowNoticeBox(this, n); };
    askExportPath = [this] {
        //: Title of the file dialog of Export; the file's name stays English
        return QFileDialog::getSaveFileName(this, tr("Export"), QStringLiteral("timeline.csv"),
                                            //: A file dialog's filter: keep the pattern in the brackets
                                            tr("CSV (*.csv)"));
    };

    askReportPath = [this] {
        // The suggested name uses records_ at the time of the click, i.e. the controller loaded
        // then.
        return QFileDialog::getSaveFileName(this, tr("Visit report"),
                                            QStringLiteral("visit-%1.pdf").arg(records_.summary.serial),
                                            //: A file dialog's filter: keep the pattern in the brackets
                                            tr("PDF (*.pdf)"));
    };
    lblStore_ = new QLabel(QDir::toNativeSeparators(recordsPath));
    lblStore_->setObjectName(QStringLiteral("lblStore"));
    txtSearch_ = new QLineEdit;
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    txtSearch_->setPlaceholderText(tr("Serial number begins with..."));
    txtSearch_->setMaxLength(40);
    grdDevices_ = table("grdDevices", {tr("Model"), tr("Serial"),
                                       //: When the controller was last connected
                                       tr("Last seen"), tr("Technician"), tr("Visits"), tr("Actions"),
                                       //: The last complete step test's T63
                                       tr("T63 (s)"), tr("Reference T63 (s)")});
    // Last seen is written as "yyyy-MM-dd HH:mm", so sorting its text puts it in time order.
    grdDevices_->setSortingEnabled(true);
    grdDevices_->sortByColumn(2,
                              Qt::DescendingOrder); // the most recently seen first, as the store gives them
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(txtSearch_);
    leftLayout->addWidget(grdDevices_);
    leftLayout->addWidget(lblStore_);
    // How the records are shared: shown once the program hands its sharing over.
    sharingRow_ = new QWidget;
    sharingRow_->hide();
    lblSharing_ = new QLabel;
    lblSharing_->setObjectName(QStringLiteral("lblSharing"));
    lblSharing_->setWordWrap(true);
    auto* sharingLayout = new QHBoxLayout(sharingRow_);
    sharingLayout->setContentsMargins(0, 0, 0, 0);
    sharingLayout->addWidget(lblSharing_, 1);
    leftLayout->addWidget(sharingRow_);

    lblController_ = new QLabel(tr("Select a controller"));
    lblController_->setObjectName(QStringLiteral("lblController"));
    QFont heading = lblController_->font();
    heading.setBold(true);
    lblController_->setFont(heading);

    // The timeline, filtered by kind and date.
    cboKind_ = new QComboBox;
    cboKind_->setObjectName(QStringLiteral("cboKind"));
    //: The timeline's filter: every kind of row
    cboKind_->addItem(tr("Everything"), int(TimelineKind::All));
    cboKind_->addItem(tr("Visits"), int(TimelineKind::Visits));
    cboKind_->addItem(tr("Actions"), int(TimelineKind::Actions));
    cboKind_->addItem(tr("Parameters"), int(TimelineKind::Parameters));
    cboKind_->addItem(tr("Step tests"), int(TimelineKind::StepTests));
    cboKind_->addItem(tr("Recordings"), int(TimelineKind::Recordings));
    // The timeline starts from this date until the user picks another.
    dtpFrom_ = new QDateEdit(QDate(2000, 1, 1));
    dtpFrom_->setObjectName(QStringLiteral("dtpFrom"));
    dtpFrom_->setCalendarPopup(true);
    dtpFrom_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    auto* cmdExport = new QPushButton(tr("&Export..."));
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setAutoDefault(false);
    grdTimeline_ = table("grdTimeline", {tr("Time"), tr("What"), tr("Detail")});
    auto* timeline = new QWidget;
    auto* filters = new QHBoxLayout;
    //: Before the timeline's filter of kinds: "Show: Everything from: 2026-01-01"
    filters->addWidget(new QLabel(tr("Show:")));
    filters->addWidget(cboKind_);
    //: Before the first day the timeline shows
    filters->addWidget(new QLabel(tr("from:")));
    filters->addWidget(dtpFrom_);
    filters->addStretch();
    filters->addWidget(cmdExport);
    auto* cmdReport = new QPushButton(tr("Visit &report..."));
    cmdReport->setObjectName(QStringLiteral("cmdReport"));
    cmdReport->setAutoDefault(false);
    filters->addWidget(cmdReport);
    connect(cmdReport, &QPushButton::clicked, this, &frmDevices::clickReport);
    auto* timelineLayout = new QVBoxLayout(timeline);
    timelineLayout->addLayout(filters);
    timelineLayout->addWidget(grdTimeline_);

    // Two parameter blocks side by side.
    cboLeft_ = new QComboBox;
    cboLeft_->setObjectName(QStringLiteral("cboLeft"));
    cboRight_ = new QComboBox;
    cboRight_->setObjectName(QStringLiteral("cboRight"));
    //: Headings of two parameter blocks side by side: a field's name, its value in the left and the right
    //: block
    grdCompare_ = table("grdCompare", {tr("Field"), tr("Left"), tr("Right")});
    auto* compare = new QWidget;
    auto* pick = new QHBoxLayout;
    pick->addWidget(cboLeft_, 1);
    pick->addWidget(new QLabel(QStringLiteral("↔")));
    pick->addWidget(cboRight_, 1);
    auto* compareLayout = new QVBoxLayout(compare);
    compareLayout->addLayout(pick);
    compareLayout->addWidget(grdCompare_);

    // The step tests over the years.
    picTrend_ = new StepTrendWidget;
    picTrend_->setObjectName(QStringLiteral("picTrend"));
    grdTests_ = table("grdTests", {tr("Time"), tr("Test"), tr("Outcome"), tr("Reference")});
    //: Makes the selected step test the controller's reference
    cmdReference_ = new QPushButton(tr("&Make reference"));
    cmdReference_->setObjectName(QStringLiteral("cmdReference"));
    cmdReference_->setAutoDefault(false);
    cmdReference_->setEnabled(false);
    auto* tests = new QWidget;
    auto* testsLayout = new QVBoxLayout(tests);
    testsLayout->addWidget(picTrend_, 2);
    testsLayout->addWidget(grdTests_, 1);
    testsLayout->addWidget(cmdReference_, 0, Qt::AlignRight);
    connect(cmdReference_, &QPushButton::clicked, this, &frmDevices::clickMakeReference);
    // A complete test that is not the reference yet can become it.
    connect(grdTests_, &QTableWidget::currentCellChanged, this, [this] {
        const StoredStepTest* test = selectedTest();
        cmdReference_->setEnabled(makeReference && test && test->complete && !test->reference);
    });

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabDevice"));
    tabs_->addTab(timeline, tr("Timeline"));
    tabs_->addTab(compare, tr("Parameters"));
    tabs_->addTab(tests, tr("Step tests"));
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(lblController_);
    rightLayout->addWidget(tabs_);

    auto* split = new QSplitter;
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    split->setSizes({460, 640});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    resize(1100, 640);

    connect(&reader_, &RecordsReader::opened, this, [this](const StoreOpening& opening) {
        // A message from opening the store is appended to the path label.
        if (!opening.message.isEmpty())
            lblStore_->setText(lblStore_->text() + QStringLiteral(": ") + opening.message);
    });
    connect(&reader_, &RecordsReader::controllersListed, this, &frmDevices::onListed);
    connect(&reader_, &RecordsReader::controllerLoaded, this, &frmDevices::onLoaded);
    connect(txtSearch_, &QLineEdit::textChanged, this, &frmDevices::search);
    // currentCellChanged passes the new row first; -1 when the selection goes.
    connect(grdDevices_, &QTableWidget::currentCellChanged, this, [this](int row) { selectRow(row); });
    // The next page comes when the list is scrolled to its end.
    connect(grdDevices_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Asks for the next page at the offset of the rows already listed, only when the last page
        // was full: a count that is not a multiple of PageSize means the end was reached, and an
        // empty list has nothing to continue.
        if (value == grdDevices_->verticalScrollBar()->maximum() && listed_.size() % PageSize == 0 &&
            !listed_.empty())
            listRequest_ =
                reader_.listControllers(txtSearch_->text().trimmed(), PageSize, int(listed_.size()));
    });
    connect(cboKind_, &QComboBox::currentIndexChanged, this, &frmDevices::showTimeline);
    connect(dtpFrom_, &QDateEdit::dateChanged, this, &frmDevices::showTimeline);
    connect(cboLeft_, &QComboBox::currentIndexChanged, this, &frmDevices::showComparison);
    connect(cboRight_, &QComboBox::currentIndexChanged, this, &frmDevices::showComparison);
    connect(cmdExport, &QPushButton::clicked, this, &frmDevices::clickExport);
    // Lists the first page right away, with an empty search.
    search();
    PlaceWindow(this, QStringLiteral("devices"), WindowFit::EachSide);
}

// Remembered until onListed finds a row with this model and serial; an empty serial selects
// nothing.
void frmDevices::selectWhenListed(const QString& model, const QString& serial)
{
    selectModel_ = model;
    selectSerial_ = serial;
}

// The Server button's handler keeps a reference to sharing, so sharing must outlive this dialog.
void frmDevices::useSharing(RecordsSharing& sharing)
{
    auto show = [this](const SharingStatus& status) {
        lblSharing_->setText(SharingStatusText(status));
        lblSharing_->setToolTip(status.reason);
    };
    show(sharing.status());
    connect(&sharing, &RecordsSharing::statusChanged, this, show);
    //: Opens the settings of the records server
    auto* server = new QPushButton(tr("Ser&ver..."));
    server->setObjectName(QStringLiteral("cmdServer"));
    server->setAutoDefault(false); // Enter in the search box opens nothing
    sharingRow_->layout()->addWidget(server);
    QWidget::setTabOrder(grdDevices_, server); // Tab reaches it where it stands, under the list
    connect(server, &QPushButton::clicked, this, [this, &sharing] { ServerDialog(sharing, this).exec(); });
    // When new rows arrive, the list is searched again and the controller shown is remembered so
    // it is selected again once listed.
    connect(&sharing, &RecordsSharing::rowsArrived, this, [this] {
        const QString model = records_.summary.model;
        const QString serial = records_.summary.serial;
        if (!serial.isEmpty() || !model.isEmpty())
            selectWhenListed(model, serial);
        search();
    });
    sharingRow_->show();
}

void frmDevices::search()
{
    // Clearing the list and taking a new request id makes answers to earlier requests stale.
    listed_.clear();
    grdDevices_->setRowCount(0);
    listRequest_ = reader_.listControllers(txtSearch_->text().trimmed(), PageSize, 0);
}

void frmDevices::onListed(quint64 request, const std::vector<ControllerSummary>& page, int offset)
{
    // An answer to an earlier search is late: the list shows the latest only.
    if (request != listRequest_ || offset != int(listed_.size()))
        return;
    // Sorting stays off while filling, so rows do not move while items are being set at their row
    // numbers.
    grdDevices_->setSortingEnabled(false);
    listed_.insert(listed_.end(), page.begin(), page.end());
    grdDevices_->setRowCount(int(listed_.size()));
    for (int row = offset; row < int(listed_.size()); ++row) {
        const ControllerSummary& c = listed_[std::size_t(row)];
        setRow(grdDevices_, row,
               {c.model, c.serial, c.lastSeenUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                c.lastTechnician, QString::number(c.visits), QString::number(c.actions), seconds(c.lastT63S),
                seconds(c.referenceT63S)},
               slower(c));
        // Column 0 keeps each row's index into listed_, so selectRow finds the right summary after
        // the table is re-sorted.
        grdDevices_->item(row, 0)->setData(Qt::UserRole, row);
    }
    grdDevices_->setSortingEnabled(true);
    grdDevices_->resizeColumnsToContents();
    // setCurrentCell fires currentCellChanged, which loads the controller; the remembered serial
    // is then cleared so later pages do not select it again.
    if (!selectSerial_.isEmpty())
        for (int row = 0; row < grdDevices_->rowCount(); ++row)
            if (grdDevices_->item(row, 0)->text() == selectModel_ &&
                grdDevices_->item(row, 1)->text() == selectSerial_) {
                selectSerial_.clear();
                grdDevices_->setCurrentCell(row, 0);
            }
    emit listShown();
}

void frmDevices::selectRow(int row)
{
    // Ignores -1 and rows that have no item yet.
    if (row < 0 || row >= grdDevices_->rowCount() || !grdDevices_->item(row, 0))
        return;
    const auto index = grdDevices_->item(row, 0)->data(Qt::UserRole).toInt();
    const ControllerSummary& c = listed_[std::size_t(index)];
    lblController_->setText(QStringLiteral("%1  %2").arg(c.model, c.serial));
    loadRequest_ = reader_.loadController(c.model, c.serial);
}

// A load answered after another selection is stale and dropped.
void frmDevices::onLoaded(quint64 request, const ControllerRecords& records)
{
    if (request != loadRequest_)
        return;
    records_ = records;
    showTimeline();
    // Signals are blocked while both boxes refill, so showComparison runs once at the end instead
    // of on each added item.
    const QSignalBlocker left(cboLeft_), right(cboRight_);
    cboLeft_->clear();
    cboRight_->clear();
    for (const ParameterSnapshot& s : records_.snapshots) {
        cboLeft_->addItem(SnapshotName(s));
        cboRight_->addItem(SnapshotName(s));
    }
    // Without a default pair the boxes stay at the first snapshot, as a box selects its first item
    // when it fills from empty.
    if (const auto pair = DefaultComparison(records_)) {
        cboLeft_->setCurrentIndex(int(pair->first));
        cboRight_->setCurrentIndex(int(pair->second));
    }
    showComparison();
    picTrend_->show(StepTrend(records_));
    // The tests table is not sortable, so its rows keep the order of records_.stepTests, which
    // selectedTest relies on.
    grdTests_->setRowCount(int(records_.stepTests.size()));
    for (int row = 0; row < int(records_.stepTests.size()); ++row) {
        const StoredStepTest& t = records_.stepTests[std::size_t(row)];
        setRow(grdTests_, row,
               {t.timeUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), t.settings, t.outcome,
                //: In the Reference column: this test is the controller's reference
                t.reference ? tr("yes") : QString()});
    }
    grdTests_->resizeColumnsToContents();
    emit controllerShown();
}

// Rebuilt from records_ whenever the kind or start date changes or a controller loads.
void frmDevices::showTimeline()
{
    const auto kind = TimelineKind(cboKind_->currentData().toInt());
    const std::vector<TimelineRow> timeline = Timeline(records_, kind, dtpFrom_->date());
    grdTimeline_->setRowCount(int(timeline.size()));
    for (int row = 0; row < int(timeline.size()); ++row) {
        const TimelineRow& t = timeline[std::size_t(row)];
        setRow(grdTimeline_, row,
               {t.timeUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), t.what, t.detail});
    }
    grdTimeline_->resizeColumnsToContents();
}

void frmDevices::showComparison()
{
    const int left = cboLeft_->currentIndex();
    const int right = cboRight_->currentIndex();
    // Shows nothing when a box is empty (index -1) or an index is past the snapshots.
    if (left < 0 || right < 0 || std::size_t(std::max(left, right)) >= records_.snapshots.size()) {
        grdCompare_->setRowCount(0);
        return;
    }
    const auto fields =
        CompareSnapshots(records_.snapshots[std::size_t(left)], records_.snapshots[std::size_t(right)]);
    grdCompare_->setRowCount(int(fields.size()));
    for (int row = 0; row < int(fields.size()); ++row) {
        const ComparedField& f = fields[std::size_t(row)];
        setRow(grdCompare_, row, {f.name, f.left, f.right}, f.changed);
    }
    grdCompare_->resizeColumnsToContents();
}

void frmDevices::clickExport()
{
    // An empty serial means no controller is loaded yet.
    if (records_.summary.serial.isEmpty())
        return;
    const QString path = askExportPath();
    if (path.isEmpty())
        return;
    // The file holds the rows shown, in English as files are written.
    const auto kind = TimelineKind(cboKind_->currentData().toInt());
    // The CSV is always in English, whatever language the window shows.
    const QByteArray csv = TimelineCsv(Timeline(records_, kind, dtpFrom_->date(), Wording::English));
    if (const auto error = WriteFileAtomically(path, csv))
        showNotice(WarningNotice(tr("The timeline could not be exported.\n%1").arg(*error), title()));
}

void frmDevices::clickReport()
{
    // Checked before asking for a file name; the report is always of the latest visit.
    if (!ReportedVisit(records_, std::nullopt)) {
        showNotice(InformationNotice(tr("This controller has no visit to report."), title()));
        return;
    }
    const QString path = askReportPath();
    if (path.isEmpty())
        return;
    // WriteFileAtomically returns an error text on failure, shown as a warning; an empty report is
    // never written, since a visit was found above.
    if (const auto error = WriteFileAtomically(path, VisitReportPdf(records_)))
        showNotice(WarningNotice(tr("The visit report could not be written.\n%1").arg(*error), title()));
}

const StoredStepTest* frmDevices::selectedTest() const
{
    // The table's row number is the index in records_.stepTests; null when no row is current.
    const int row = grdTests_->currentRow();
    return row >= 0 && std::size_t(row) < records_.stepTests.size() ? &records_.stepTests[std::size_t(row)]
                                                                    : nullptr;
}

void frmDevices::clickMakeReference()
{
    const StoredStepTest* test = selectedTest();
    if (!makeReference || !test)
        return;
    // On failure the warning is shown and nothing is reloaded.
    if (const auto error = makeReference(test->id)) {
        showNotice(WarningNotice(tr("The test could not be made the reference.\n%1").arg(*error), title()));
        return;
    }
    // The controller is loaded again, so the tests table, trend and report show the new reference
    // once onLoaded runs.
    cmdReference_->setEnabled(false);
    loadRequest_ = reader_.loadController(records_.summary.model, records_.summary.serial);
}
