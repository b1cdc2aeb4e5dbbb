/*
 * Defines an empty Glass on top of the rules' Board header.
 */
#pragma once
#include "game/rules/Board.h"
struct Glass {};
