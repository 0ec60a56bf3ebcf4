#pragma once

#include "ControllerLink.h"
#include "Notice.h"
#include "ServiceRecorder.h"

#include <QCoreApplication>
#include <QList>

#include <cstdint>

// The raw output setting stays within these counts.
inline constexpr std::int16_t LowestOutputValue = 1000;
inline constexpr std::int16_t HighestOutputValue = 20000;

// Raw output setting after one step: up adds and stops at the highest value, down subtracts and
// stops at the lowest.
std::int16_t StepOutputValue(std::int16_t value, int step, bool up);

// The five points of output calibration as the records name them: "0% = 4mA" to "100% = 20mA".
QString OutputPointCaption(int index);
// The same as the buttons and questions show them, in the user's language.
QString ShownOutputPointCaption(int index);

// The output calibration window's logic: steps the raw output and saves it as one of five points,
// on the output channel ("%Q") or the feedback channel ("%U"); each save goes into the service log.
// It works for the controller on the line when it was made and sends nothing once that one was lost.
class OutputCalibration
{
    Q_DECLARE_TR_FUNCTIONS(OutputCalibration)

public:
    static constexpr std::int16_t StartValue = 3300;

    OutputCalibration(ControllerLink& link, bool feedback, ServiceRecorder* recorder = nullptr)
        : link_(link), session_(link.session()), feedback_(feedback), recorder_(recorder)
    {
    }

    std::int16_t OutputValue = StartValue;

    // Steps and sends the new setting at once; nothing is awaited. Returns what to tell the user:
    // nothing, or that the controller is not connected or was disconnected.
    QList<Notice> step(int size, bool up);
    // What to ask before the present setting is saved as point 0 to 4: "Save output 0% = 4mA at 3300
    // to EHA4-210315 A137?".
    Question saveQuestion(int index) const;
    // Saves the present setting as point 0 to 4, with the reason the technician gave for the records,
    // and returns what to tell the user.
    QList<Notice> save(int index, const QString& reason = {});

    // The controller it was made for is still the one on the line.
    bool isCurrent() const { return link_.isCurrent(session_); }

private:
    // The point as the records and the question name it: "output 0% = 4mA at 3300".
    QString pointText(int index) const;

    ControllerLink& link_;
    const ControllerSession session_;
    bool feedback_;
    ServiceRecorder* recorder_;
};
