#pragma once

#include <QString>

// A reason as typed (or pasted) by the technician, as the records keep it: one line, with line breaks
// and tabs as single spaces and other control characters left out.
QString OneLineReason(const QString& typed);
