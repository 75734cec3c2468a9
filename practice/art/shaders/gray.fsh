precision mediump float;

uniform sampler2D picture;

varying lowp vec4 tint;
varying mediump vec2 sampleAt;

void main()
{
    // Colours are premultiplied, so their luminance is too.
    vec4 shown = texture2D(picture, sampleAt) * tint;
    gl_FragColor = vec4(vec3(dot(shown.rgb, vec3(0.299, 0.587, 0.114))), shown.a);
}
