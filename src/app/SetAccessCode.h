#pragma once

// tessavar --set-access-code: asks for the new access code twice without echo and stores its hash.
// Returns the exit code: 0 when stored, 2 when no code was given, it has not the form AccessCodeForm.h
// allows (said on stderr before it is asked again) or the two differ, 1 when the settings file could not
// be written.
int SetAccessCodeOnTerminal();
