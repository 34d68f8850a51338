#include "windows/standardwarning.h"
