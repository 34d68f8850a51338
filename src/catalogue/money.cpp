#include "catalogue/money.h"
