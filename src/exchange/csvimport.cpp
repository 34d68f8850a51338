#include "exchange/csvimport.h"
