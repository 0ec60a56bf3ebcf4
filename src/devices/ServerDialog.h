#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class RecordsSharing;

// Where this PC shares its records: the server's URL (postgresql://user@host:port/db, never with a
// password), which rows of other PCs it takes in, and the password of the server's user for this run
// when ~/.pgpass holds none (kept in memory only, never in the settings).
class ServerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ServerDialog(RecordsSharing& sharing, QWidget* parent = nullptr);

    void accept() override;

private:
    RecordsSharing& sharing_;
    QLineEdit* txtUrl_ = nullptr;
    QComboBox* cboPull_ = nullptr;
    QLineEdit* txtPassword_ = nullptr;
    QLabel* lblProblem_ = nullptr;
};
