#include "catalogue/picture.h"
