#include "windows/checkopen.h"
