// Glows and sparks.
@queue transparent
@blend additive
@cull none
@depth test
@include Shaders/Include/tinted
