/*
 * Defines an empty Board that needs no other header.
 */
#pragma once
struct Board {};
