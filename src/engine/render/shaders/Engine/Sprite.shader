// Sprites, lines and soft particles.
@queue transparent
@blend alpha
@cull none
@depth test
@include Shaders/Include/tinted
