#pragma once

#include "ControllerLink.h"
#include "Notice.h"
#include "ParameterCodec.h"

#include <QObject>

#include <functional>

// The program's copy of the controller's settings and the command the parameter window prepared.
struct ParameterStore
{
    ParameterSet set;
    int decodedReplies = 0; // "P" replies that could be decoded
    QString ParameterCommand;
    bool ParameterCommandReady = false;

    void decode(QByteArrayView reply)
    {
        if (DecodeParameters(reply, set))
            ++decodedReplies;
    }
};

// The Parameters button: asks for the settings, lets the user check and change them in the
// parameter window, then uploads what the window prepared and tells the controller's answer.
// Keeps the store's settings as the controller's "P" replies tell them.
class ParameterExchange : public QObject
{
    Q_OBJECT
public:
    ParameterExchange(ControllerLink& link, ParameterStore& store, QObject* parent = nullptr);

    // Shows the parameter window modally; returns when it has closed.
    std::function<void()> showWindow;

    void clickParameters();

signals:
    void notify(const Notice& notice);

private:
    ControllerLink& link_;
    ParameterStore& store_;
};
