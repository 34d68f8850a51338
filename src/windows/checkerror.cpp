#include "windows/checkerror.h"
