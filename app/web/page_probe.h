// For the browser test, what the page can read of the game the way a player sees it, in screen
// pixels: the centre of a named interface element (after Module.ccall('forno_centre_of', null,
// ['string'], [name]), Module.fornoCentre holds it, or null) and where the first-pizza
// tutorial's hands point (Module.fornoHand, kept up to date).
#pragma once

namespace web_page_probe {

// Adds the hands' probe to the scene being built (the game scene).
void AddHandProbe();

}  // namespace web_page_probe
