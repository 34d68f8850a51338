#include "platform/images/pictureloader.h"
