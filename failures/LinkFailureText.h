#pragma once
// Link failures in the words of the status line (and of the command-line program's
// error output): one line that begins "GP32: ERROR: ".

#include <QString>

#include "LinkFailure.h"

QString LinkFailureText(const LinkFailure& failure);
