#include "PseudoTerminal.h"

// Pseudo-terminals exist on POSIX systems only; the in-process simulator serves everywhere.
PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent) {}
PseudoTerminal::~PseudoTerminal() = default;
bool PseudoTerminal::open()
{
    return false;
}
void PseudoTerminal::close() {}
qsizetype PseudoTerminal::write(QByteArrayView)
{
    return 0;
}
void PseudoTerminal::readAvailable() {}
