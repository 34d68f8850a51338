#include "exchange/csvexport.h"
