#include "mainwindow/session.h"
