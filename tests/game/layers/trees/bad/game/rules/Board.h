/*
 * Defines an empty Board, included by a source that also includes Glass.
 */
#pragma once
struct Board {};
