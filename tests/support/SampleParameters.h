#pragma once

#include "ControllerState.h"
#include "ParameterCodec.h"

// One controller's settings for the tests: calibration, every setting inside its box's limits, fail
// conditions that have list items, a four-digit password and an output zero; the other output
// calibration words, which the block does not carry, stay 0.
inline ParameterSet SampleParameters()
{
    ParameterSet s;
    s.SPZero = 410;
    s.SPSpan = 2048;
    s.CoarseControlUp = 50;
    s.CoarseControlDn = 45;
    s.FineControlUp = 10;
    s.FineControlDn = 12;
    s.OilLevelAlarm = 200;
    s.AlarmHysteresis = 20;
    s.PulseDelay = 100;
    s.SPFail = 1;
    s.PVFail = 2;
    s.pswd = {7, 1, 6, 2};
    s.CoutZero = 3300;
    return s;
}

// The controller those settings belong to.
inline DeviceIdentity SampleController()
{
    return {"EHA4-210315", "A137", "1.07"};
}
