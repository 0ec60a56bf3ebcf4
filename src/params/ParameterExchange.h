#pragma once

#include "ControllerLink.h"
#include "Notice.h"
#include "ParameterCodec.h"
#include "ParameterForm.h"
#include "ServiceRecorder.h"

#include <QObject>

#include <functional>
#include <optional>

// The program's copy of the controller's settings.
struct ParameterStore
{
    ParameterSet set;
    int decodedReplies = 0; // "P" replies that could be decoded

    void decode(QByteArrayView reply)
    {
        if (DecodeParameters(reply, set))
            ++decodedReplies;
    }
};

// The Parameters button: asks for the settings, lets the user check and change them in the
// parameter window, then keeps and uploads what the window handed back, writes the upload and the
// fields it changed into the service log and tells the controller's answer. Keeps the store's
// settings as the controller's "P" replies tell them.
class ParameterExchange : public QObject
{
    Q_OBJECT
public:
    ParameterExchange(ControllerLink& link, ParameterStore& store, ServiceRecorder* recorder = nullptr,
                      QObject* parent = nullptr);

    // Shows the parameter window modally with these settings of the controller of session; returns
    // what the user confirmed there when it has closed, nothing when it was cancelled.
    std::function<std::optional<ParameterChange>(const ParameterSet&, const ControllerSession&)> showWindow;

    void clickParameters();

signals:
    void notify(const Notice& notice);
    // A settings block went out to the controller on: the settings and the command that carried them.
    void uploaded(const DeviceIdentity& on, const ParameterSet& set, const QByteArray& command);

private:
    ControllerLink& link_;
    ParameterStore& store_;
    ServiceRecorder* recorder_;
};
